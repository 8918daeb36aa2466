#pragma once

// Lets the shop panels drive the item icon and the page dots of this layer.
void RegisterShopWidgets();
