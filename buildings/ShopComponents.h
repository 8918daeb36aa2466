#pragma once

// Registers the restaurant, pub, market and travelling tradesman components.
void RegisterShopComponents();
