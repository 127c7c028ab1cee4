#include "dpi.hpp"

namespace tovrel::win32 {

namespace {

// The function `name` of user32.dll as type `Function`, or null where absent.
template <typename Function>
Function User32Function(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    // The documented way to call a function Windows may lack.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

DpiFunctions SystemDpiFunctions() {
    DpiFunctions functions;
    functions.get_dpi_for_window = User32Function<decltype(functions.get_dpi_for_window)>("GetDpiForWindow");
    functions.adjust_window_rect_ex_for_dpi =
        User32Function<decltype(functions.adjust_window_rect_ex_for_dpi)>("AdjustWindowRectExForDpi");
    return functions;
}

UINT WindowDpi(const DpiFunctions& functions, HWND window) {
    UINT dpi = 0;
    if (functions.get_dpi_for_window != nullptr) dpi = functions.get_dpi_for_window(window);
    if (dpi == 0) {
        // The system DPI: what Windows 7 and 8 scale a DPI-aware program to.
        const HDC screen = GetDC(nullptr);
        dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(nullptr, screen);
    }
    return dpi >= USER_DEFAULT_SCREEN_DPI ? dpi : USER_DEFAULT_SCREEN_DPI;
}

RECT FrameForClient(const DpiFunctions& functions, int width, int height, DWORD style, DWORD ex_style, UINT dpi) {
    RECT frame{0, 0, width, height};
    if (functions.adjust_window_rect_ex_for_dpi == nullptr ||
        !functions.adjust_window_rect_ex_for_dpi(&frame, style, FALSE, ex_style, dpi)) {
        frame = {0, 0, width, height};
        AdjustWindowRectEx(&frame, style, FALSE, ex_style);
    }
    return frame;
}

}  // namespace tovrel::win32
