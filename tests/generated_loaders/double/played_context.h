/* The context that the probe drivers play for the GL and the GL ES
   companions, which read it the same way: glGetString(GL_VERSION) and
   glGetString(GL_EXTENSIONS), or glGetIntegerv(GL_NUM_EXTENSIONS) and
   glGetStringi(GL_EXTENSIONS, i). The answers and their counts are here,
   free of either API's headers, which cannot be included together; each
   driver's query functions hand them on with its own types. */
#ifndef PLAYED_CONTEXT_H
#define PLAYED_CONTEXT_H

struct PlayedContext {
    const char *version;           /* glGetString(GL_VERSION); NULL: no context */
    const char *extensionString;   /* glGetString(GL_EXTENSIONS) */
    const char *const *listed;     /* glGetStringi(GL_EXTENSIONS, i) */
    int listedCount;               /* glGetIntegerv(GL_NUM_EXTENSIONS) */
};

/* Makes the context current and clears the counts and recorded lookups. */
void playContext(struct PlayedContext context);

/* What the queries were asked since the context was made current. */
struct PlayedQueries {
    int versionReads, extensionStringReads, extensionCountReads, listedReads;
};
extern struct PlayedQueries playedQueries;

/* The answers to glGetString, glGetIntegerv and glGetStringi, by the
   enumerants' values, which GL and GL ES share. A name the driver does not
   know gives NULL, and leaves the integer as it was (return 0). */
const char *playedString(unsigned name);
int playedInteger(unsigned name, int *value);
const char *playedListed(unsigned name, unsigned index);

/* How the probe read the extensions: the string, or the count and each
   name by index. */
enum ExtensionListing { BY_STRING, BY_INDEX };

/* Whether the probe read the current context's extensions that way alone
   (every name by index once); prints the counts when not. */
int listingReadBy(enum ExtensionListing listing);

/* Whether every lookup recorded was of a query above; prints the first
   other name when not. */
int onlyQueriesLookedUp(void);

#endif
