#pragma once

// GIO, opened on first use rather than linked: the launcher's start-up does not
// pay for loading it and the libraries it pulls in. GIO is part of GLib, which
// Qt itself needs, so it is there wherever the launcher runs. The functions
// keep their GIO types: include this after GIO's own headers.
#include <gio/gdesktopappinfo.h>

struct GioLibrary {
    decltype(&g_desktop_app_info_new_from_filename) desktopAppInfoNewFromFilename;
    decltype(&g_desktop_app_info_new) desktopAppInfoNew;
    decltype(&g_desktop_app_info_get_is_hidden) desktopAppInfoGetIsHidden;
    decltype(&g_desktop_app_info_get_string) desktopAppInfoGetString;
    decltype(&g_desktop_app_info_get_filename) desktopAppInfoGetFilename;
    decltype(&g_desktop_app_info_launch_uris_as_manager) desktopAppInfoLaunchUrisAsManager;
    decltype(&g_app_info_get_name) appInfoGetName;
    decltype(&g_app_info_get_commandline) appInfoGetCommandline;
    decltype(&g_app_info_get_executable) appInfoGetExecutable;
    decltype(&g_app_info_get_icon) appInfoGetIcon;
    decltype(&g_app_info_get_all) appInfoGetAll;
    decltype(&g_icon_to_string) iconToString;
    decltype(&g_app_launch_context_new) appLaunchContextNew;
    decltype(&g_app_launch_context_setenv) appLaunchContextSetenv;
    decltype(&g_app_launch_context_unsetenv) appLaunchContextUnsetenv;
    decltype(&g_object_ref) objectRef;
    decltype(&g_object_unref) objectUnref;
    decltype(&g_list_free_full) listFreeFull;
    decltype(&g_list_append) listAppend;
    decltype(&g_list_free) listFree;
    decltype(&g_error_free) errorFree;
    decltype(&g_free) free;
    decltype(&g_key_file_new) keyFileNew;
    decltype(&g_key_file_load_from_file) keyFileLoadFromFile;
    decltype(&g_key_file_get_string) keyFileGetString;
    decltype(&g_key_file_has_key) keyFileHasKey;
    decltype(&g_key_file_free) keyFileFree;
    decltype(&g_shell_parse_argv) shellParseArgv;
    decltype(&g_find_program_in_path) findProgramInPath;
    decltype(&g_strfreev) strfreev;

    // Loaded once; null when GIO cannot be opened, `error` then says why.
    static const GioLibrary* get(const char** error = nullptr);
};
