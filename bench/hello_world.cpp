// The floor for the console command's start: a C++ program that prints one
// line, built as the command is.
#include <cstdio>

int main()
{
    std::puts("hello, world");
    return 0;
}
