#pragma once

// Registers the component classes of the platform services (the start window and its domestic
// login block, the ad-or-diamonds dialog, the daily ad gift, the offer store and the real-name
// form) with the component registry. Safe to call more than once.
void RegisterServiceComponents();
