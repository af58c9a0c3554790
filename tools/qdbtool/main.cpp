/*
 * Runs qdbtool on the arguments after the program name, with standard output and error.
 */
#include "tools/qdbtool/QdbTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return tw::RunQdbTool({argv + 1, argv + argc}, std::cout, std::cerr);
}
