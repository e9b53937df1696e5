// Gives a new sandbox's registry what a real machine has and Wine's lacks.

#include <exception>

#include "platform/console.h"
#include "tests/simulated/seed.h"

int main() {
    try {
        simulated::seed_registry();
        return 0;
    } catch (const std::exception& error) {
        platform::print_error_line(error.what());
        return 1;
    }
}
