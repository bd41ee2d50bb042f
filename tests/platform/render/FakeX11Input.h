#pragma once
// A real click through the X server (XTest) at the pointer's place, for tests of
// the window path under a private Xvfb. Include it last: X11's headers define
// macros (None, Bool, …) that clash with ordinary names.

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace testing_support {

// XTest is on the machine as a runtime library only, so it is reached by name.
class FakeX11Input {
  public:
    explicit FakeX11Input(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
        display_ = info.info.x11.display;
        // Kept loaded: XTest hooks itself into the display, which SDL closes later.
        xtst_ = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        x11_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!xtst_ || !x11_) return;
        button_ = reinterpret_cast<Button>(dlsym(xtst_, "XTestFakeButtonEvent"));
        sync_ = reinterpret_cast<Sync>(dlsym(x11_, "XSync"));
    }
    ~FakeX11Input() {
        if (xtst_) dlclose(xtst_);
        if (x11_) dlclose(x11_);
    }
    bool Available() const { return display_ && button_ && sync_; }
    void Click() {
        button_(display_, 1, 1, 0);
        button_(display_, 1, 0, 0);
        sync_(display_, 0);
    }

  private:
    using Button = int (*)(Display*, unsigned int, int, unsigned long);
    using Sync = int (*)(Display*, int);
    Display* display_ = nullptr;
    void* xtst_ = nullptr;
    void* x11_ = nullptr;
    Button button_ = nullptr;
    Sync sync_ = nullptr;
};

}  // namespace testing_support
