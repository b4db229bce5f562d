// An executable that carries nothing but a program's version record, for the architectures
// whose build has no programs (tests/packaging/byte_order.cmake).
int main() { return 0; }
