#pragma once

// Registers the timed exploration's components: the exploration window and its pig figures,
// their find popups, the scrolling ground tiles, the end panel and the transition panel; and
// hands the trade slots the way their route strips (tiles of the same kind) play and stop.
void RegisterExploreComponents();
