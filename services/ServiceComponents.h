#pragma once

// Registers the component classes of the platform services (the start window, the ad-or-diamonds
// dialog and the offer store) with the
// component registry. Safe to call more than once.
void RegisterServiceComponents();
