/* The check of the lazy-binding programs: a failed condition is printed with
   its line and counted, and the program goes on to the next one. */
#ifndef CHECK_H
#define CHECK_H

#include <stdio.h>

static int failures;

#define CHECK(condition)                                                                   \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            printf("FAILED at line %d: %s\n", __LINE__, #condition);                       \
            failures++;                                                                    \
        }                                                                                  \
    } while (0)

#endif
