#include "engine/sdl/SdlPresenter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Error.h"

namespace engine {

struct SdlPresenter::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Uint64 last_counter = 0;
};

SdlPresenter::SdlPresenter(Engine& engine, Options options)
    : engine_(engine), state_(std::make_unique<State>()) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw Error(std::string("SDL could not start: ") + SDL_GetError());
    state_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(1, options.window_width), std::max(1, options.window_height),
                                      SDL_WINDOW_RESIZABLE);
    if (!state_->window) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw Error("the window could not be opened: " + why);
    }
    state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!state_->renderer) state_->renderer = SDL_CreateRenderer(state_->window, -1, SDL_RENDERER_SOFTWARE);
    state_->last_counter = SDL_GetPerformanceCounter();
}

SdlPresenter::~SdlPresenter() {
    if (state_->renderer) SDL_DestroyRenderer(state_->renderer);
    if (state_->window) SDL_DestroyWindow(state_->window);
    SDL_Quit();
}

bool SdlPresenter::Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) return false;
    Uint64 now = SDL_GetPerformanceCounter();
    double delta =
        static_cast<double>(now - state_->last_counter) / static_cast<double>(SDL_GetPerformanceFrequency());
    state_->last_counter = now;
    delta = std::clamp(delta, 0.0, kMaxDelta);
    engine_.Step(delta);
    elapsed_ += delta;
    SDL_SetRenderDrawColor(state_->renderer, 24, 28, 36, 255);
    SDL_RenderClear(state_->renderer);
    SDL_RenderPresent(state_->renderer);
    return true;
}

}  // namespace engine
