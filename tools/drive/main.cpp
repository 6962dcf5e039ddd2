/*
 * Reads commands from standard input, one a line, and prints one line of JSON for each until the
 * input ends.
 */
#include <iostream>

#include "app/flags.h"
#include "drive/driver.h"

int main(int argc, char** argv) try {
    const auto flags = pellamora::ParseFlags(argc, argv, /*driven=*/true);
    if (const int* exitCode = std::get_if<int>(&flags)) return *exitCode;

    pellamora::drive::Driver driver(std::get<pellamora::LaunchOptions>(flags));
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // The flush lets a caller wait for each answer before sending more.
        std::cout << pellamora::drive::Print(driver.Execute(line)) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pellamora-drive: " << error.what() << "\n";
    return 1;
}
