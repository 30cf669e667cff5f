// Loaded into the program by the Wayland tests (LD_PRELOAD) to make a rare
// race show at once: Qt's Wayland plugin handles frame callbacks on its own
// event threads, and Qt 6.4 destroys a callback there before it forgets it.
// Here those threads wait a few milliseconds just after destroying one, so a
// window hidden on the GUI thread at about that time meets the callback still
// remembered, as a loaded machine makes it now and then. Nothing else changes.
#include <cstring>
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

struct wl_proxy;

extern "C" {

// libwayland-client's own, found in the program that loads this.
void wl_proxy_destroy(wl_proxy* proxy)
{
    using Destroy = void (*)(wl_proxy*);
    using ClassOf = const char* (*)(wl_proxy*);
    static const auto destroy = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "wl_proxy_destroy"));
    static const auto classOf = reinterpret_cast<ClassOf>(dlsym(RTLD_NEXT, "wl_proxy_get_class"));
    // QThread names the plugin's threads "WaylandEventThread"; Linux keeps 15 characters.
    char thread[16] = "";
    pthread_getname_np(pthread_self(), thread, sizeof thread);
    const bool frameThread =
        std::strcmp(thread, "WaylandEventThr") == 0 && std::strcmp(classOf(proxy), "wl_callback") == 0;
    destroy(proxy);
    if (frameThread)
        usleep(4000);
}

} // extern "C"
