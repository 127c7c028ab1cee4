// tovrel.exe: the window that shows the money reading for the present moment.

#include <windows.h>

#include "main_window.hpp"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    tovrel::win32::MainWindow state;
    if (!tovrel::win32::CreateMainWindow(instance, state)) return 1;
    ShowWindow(state.window, show);
    UpdateWindow(state.window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
