/* SPDX-License-Identifier: MIT */
/* The cost of starting a process at all, linked statically. */
int main(void) { return 0; }
