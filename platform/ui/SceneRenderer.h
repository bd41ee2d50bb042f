#pragma once
// Draws an engine's scene through a renderer, in the frame's render phase:
// first the world (sprite renderers, and particle systems outside canvases) as
// the main camera sees it, by sorting layer, then order, then distance (farther
// first), then scene order; then the camera's post-processors (PostProcessor.h);
// then the user interface, canvas by canvas in
// sorting order (UiScene); last the immediate-mode drawers (ImmediateGui). The
// screen takes the renderer's size.
//
// The main camera is the one tagged "MainCamera", else the first active camera;
// its background colour clears the frame (black without a camera). It hooks
// into the engine's render phase, so it must not outlive the engine.

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace platform::ui {

class SceneRenderer {
  public:
    SceneRenderer(Engine& engine, render::Renderer& renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    render::Renderer& renderer() const { return renderer_; }
    // Draws one frame now (the render phase does it every frame).
    void DrawFrame();

  private:
    void DrawWorld();
    void DrawInterface();

    Engine& engine_;
    render::Renderer& renderer_;
    Engine::HookId hook_ = 0;
};

}  // namespace platform::ui
