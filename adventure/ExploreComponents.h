#pragma once

// Registers the timed exploration's components: the exploration window and its pig figures,
// their find popups, the scrolling ground tiles, the end panel and the transition panel.
void RegisterExploreComponents();
