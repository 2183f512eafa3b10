/*
 * Opens GIO with dlopen on first request and fills a GioLibrary table with a pointer for each GIO,
 * GLib and GObject function the launcher calls. load() makes one attempt and records it in a
 * Loaded value, resolve() looks up one symbol and keeps the first failure's message, and get()
 * stores that outcome in a function-local static. Callers therefore get either a table whose every
 * pointer is set, or null together with the reason.
 */
#include "GioLibrary.h"

#include <dlfcn.h>

#include <string>

namespace {

// The outcome of the one load attempt: the table, the first error met, and whether every symbol
// was found. The `{}` initialiser starts every pointer as null, so pointers after a failed lookup
// stay null.
struct Loaded {
    GioLibrary library{};
    std::string error;
    bool ok = false;
};

template <typename F>
bool resolve(void* handle, const char* name, F& function, std::string& error)
{
    // dlsym on the library's handle also finds GLib's and GObject's functions:
    // they are its dependencies.
    function = reinterpret_cast<F>(::dlsym(handle, name));
    // Only the first missing name is recorded, so the message names the symbol that stopped the
    // loading.
    if (!function && error.empty())
        error = std::string("GIO has no ") + name;
    return function != nullptr;
}

Loaded load()
{
    Loaded loaded;
    // RTLD_NOW resolves the library's own references while it is opened, so a broken install fails
    // here rather than at some later call. RTLD_LOCAL keeps its symbols out of the global
    // namespace.
    void* handle = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        // dlerror() can return null, so a fixed message stands in for its text.
        loaded.error = reason ? reason : "libgio-2.0.so.0 cannot be opened";
        return loaded;
    }
    GioLibrary& l = loaded.library;
    std::string& e = loaded.error;
    // The && chain stops at the first unresolved name: no later lookup runs, and ok stays false.
    loaded.ok = resolve(handle, "g_desktop_app_info_new_from_filename", l.desktopAppInfoNewFromFilename, e)
        && resolve(handle, "g_desktop_app_info_new", l.desktopAppInfoNew, e)
        && resolve(handle, "g_desktop_app_info_get_is_hidden", l.desktopAppInfoGetIsHidden, e)
        && resolve(handle, "g_desktop_app_info_get_string", l.desktopAppInfoGetString, e)
        && resolve(handle, "g_desktop_app_info_get_filename", l.desktopAppInfoGetFilename, e)
        && resolve(handle, "g_desktop_app_info_launch_uris_as_manager", l.desktopAppInfoLaunchUrisAsManager, e)
        && resolve(handle, "g_app_info_get_name", l.appInfoGetName, e)
        && resolve(handle, "g_app_info_get_commandline", l.appInfoGetCommandline, e)
        && resolve(handle, "g_app_info_get_executable", l.appInfoGetExecutable, e)
        && resolve(handle, "g_app_info_get_icon", l.appInfoGetIcon, e)
        && resolve(handle, "g_app_info_get_all", l.appInfoGetAll, e)
        && resolve(handle, "g_icon_to_string", l.iconToString, e)
        && resolve(handle, "g_app_launch_context_new", l.appLaunchContextNew, e)
        && resolve(handle, "g_app_launch_context_setenv", l.appLaunchContextSetenv, e)
        && resolve(handle, "g_app_launch_context_unsetenv", l.appLaunchContextUnsetenv, e)
        && resolve(handle, "g_object_ref", l.objectRef, e)
        && resolve(handle, "g_object_unref", l.objectUnref, e)
        && resolve(handle, "g_list_free_full", l.listFreeFull, e)
        && resolve(handle, "g_list_append", l.listAppend, e)
        && resolve(handle, "g_list_free", l.listFree, e)
        && resolve(handle, "g_error_free", l.errorFree, e)
        && resolve(handle, "g_free", l.free, e)
        && resolve(handle, "g_key_file_new", l.keyFileNew, e)
        && resolve(handle, "g_key_file_load_from_file", l.keyFileLoadFromFile, e)
        && resolve(handle, "g_key_file_get_string", l.keyFileGetString, e)
        && resolve(handle, "g_key_file_has_key", l.keyFileHasKey, e)
        && resolve(handle, "g_key_file_free", l.keyFileFree, e)
        && resolve(handle, "g_shell_parse_argv", l.shellParseArgv, e)
        && resolve(handle, "g_find_program_in_path", l.findProgramInPath, e)
        && resolve(handle, "g_strfreev", l.strfreev, e);
    // The handle stays open for the rest of the process: GIO keeps threads
    // and caches of its own once used.
    return loaded;
}

} // namespace

const GioLibrary* GioLibrary::get(const char** error)
{
    // A static local is initialised once even with concurrent callers, so a failed load is not
    // retried for the rest of the process.
    static const Loaded loaded = load();
    if (error)
        *error = loaded.error.c_str();
    return loaded.ok ? &loaded.library : nullptr;
}
