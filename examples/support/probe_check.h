/* What the two probe examples share: every flag of a probe companion held
   against what the driver says, and calls into blocks the context lacks
   heard by a missing handler of the program's. */
#ifndef PROBE_CHECK_H
#define PROBE_CHECK_H

/* A companion's flag, by block name. */
struct probeFlag {
    const char *block;
    const int *value;
};

/* How a companion names things: its flags' prefix ("QUORVI_"), the prefix of
   its version blocks ("GL_VERSION_", each followed by <major>_<minor>), and
   its probe call ("quorvi_probe()"). */
struct probeNames {
    const char *flagPrefix;
    const char *versionPrefix;
    const char *probeCall;
};

/* Checks each flag against the driver, a version block's against the
   context's major.minor and an extension block's against
   SDL_GL_ExtensionSupported, and that lacking, what the probe call
   returned, is the number of flags at 0. */
void checkFlags(const struct probeNames *names, const struct probeFlag *flags, int count, int lacking, int major,
                int minor);

/* The missing handler to set: it notes each call it hears. */
void hearMissing(const char *function, const char *block);

/* A call into a block that the driver may lack; givesZero makes it and says
   whether it returned 0. */
struct lackedCall {
    const char *function;
    const char *block;
    const int *flag;
    int (*givesZero)(void);
};

/* With hearMissing set, checks that the call reaches it once, with its
   function's and block's names, and returns 0. 0 when the driver offers the
   block, so that nothing could be checked; 1 otherwise. */
int checkLackedCall(const struct lackedCall *call);

#endif
