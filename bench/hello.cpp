// The smallest C++ program that prints a line, built with the same flags as tovrel-cli.
#include <iostream>

int main() {
    std::cout << "hello\n";
    return 0;
}
