#pragma once

// The whole of wetra-calc: parses the command line, computes and prints. Returns the exit
// status: 0 done, 1 a reading, row or file failed, 2 a usage error.
int RunWetraCalc(int argc, const char *const argv[]);
