#include <iostream>

int main() {
    std::cout << "trimba-sim\n";
    return 0;
}
