// tovrel: the window that shows the money reading for the present moment.

#include <QApplication>

#include "uMain.hpp"

int main(int argc, char** argv) {
    // The program takes no arguments: Qt sees only the program's name.
    static char program_name[] = "tovrel";
    int qt_argc = 1;
    char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program_name, nullptr};
    QApplication application(qt_argc, qt_argv);
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
