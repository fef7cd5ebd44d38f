/* Stands in for a DLL someone planted beside a program under a system DLL's
   name: once loaded, it leaves NAME.loaded beside itself. It exports nothing,
   so a program that does load it may fail later; the file says it was. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
        if (length > 4 && length < MAX_PATH - 8) {
            lstrcpyW(path + length - 4, L".loaded");
            HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
            if (file != INVALID_HANDLE_VALUE)
                CloseHandle(file);
        }
    }
    return TRUE;
}
