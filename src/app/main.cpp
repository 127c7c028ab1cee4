// tovrel: the window that shows the money reading for the present moment.

#include <QApplication>

#include "uMain.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
