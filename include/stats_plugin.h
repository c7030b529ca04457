/*
 * The C interface of the ZMT CUP contest module (Stats.dll / libStats.so).
 *
 * A host logger loads the library and binds these entry points by their
 * plain names. Every entry point uses the __cdecl calling convention (the
 * caller cleans the stack), takes 8-bit NUL-terminated texts in the host's
 * code page, and runs on the host's thread, one call at a time.
 *
 * A text argument may be a null pointer; it is read as the empty text.
 * Texts returned by the library are owned by it: the results text stays
 * valid until the next GetResult0, the set name while the library is loaded.
 *
 * Arguments marked "unused" are accepted and ignored; pass anything.
 */
#ifndef STATS_PLUGIN_H
#define STATS_PLUGIN_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define STATS_CALL __cdecl
#else
#define STATS_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The date-time value: the layout of MFC's COleDateTime. `days` is an OLE
 * Automation date, days since 30 December 1899 with the time of day as the
 * fraction; `status` is one of the STATS_DATETIME_* values. 16 bytes in all,
 * the status at offset 8.
 */
typedef struct StatsDateTime {
  double days;
  int32_t status;
  int32_t reserved; /* padding of the MFC layout; not read */
} StatsDateTime;

/* A host passes COleDateTime objects as they are: the layout must not move. */
#if defined(__cplusplus)
static_assert(sizeof(StatsDateTime) == 16, "StatsDateTime is 16 bytes");
static_assert(offsetof(StatsDateTime, status) == 8,
              "StatsDateTime keeps its status at offset 8");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(StatsDateTime) == 16, "StatsDateTime is 16 bytes");
_Static_assert(offsetof(StatsDateTime, status) == 8,
               "StatsDateTime keeps its status at offset 8");
#endif

enum {
  STATS_DATETIME_VALID = 0,
  STATS_DATETIME_INVALID = 1,
  STATS_DATETIME_NULL = 2
};

typedef char* StatsText;

/* Shows "No additional setup for this contest" in a message box. */
void STATS_CALL SetupSet0(void);

/* Starts a scoring run. Returns 1. */
int STATS_CALL ResetStats0(
    StatsText unused1, int cabrilloOnResult, StatsText ownCall,
    StatsDateTime* contestStart, StatsDateTime* unused5,
    StatsText unused6, StatsText unused7, StatsText unused8, StatsText unused9,
    StatsText unused10, StatsText unused11, StatsText unused12,
    StatsText unused13, StatsText unused14, StatsText unused15,
    int unused16, int ownZone, int unused18, double unused19, double unused20,
    StatsText unused21, StatsText ownRegion, StatsText unused23);

/* Hands over one contact. Returns 1 when stored (or already stored), 0 when
 * refused; a refused contact gets a line in the check report. */
int STATS_CALL AddData0(
    StatsText stationCall, StatsText call, StatsDateTime* time,
    StatsDateTime* unused4, StatsDateTime* unused5, StatsDateTime* unused6,
    unsigned unused7, unsigned frequencyHz, StatsText mode,
    StatsText rstSent, StatsText rstReceived, StatsText exchSent,
    StatsText exchReceived, StatsText unused14, StatsText unused15,
    StatsText unused16, StatsText unused17, StatsText unused18,
    StatsText unused19, StatsText unused20, StatsText unused21,
    StatsText unused22, StatsText auxText, int unused24, int ituZone,
    int unused26, double unused27, double unused28, StatsText unused29,
    StatsText region, StatsText unused31, StatsText band, StatsText unused33);

/* Takes the first stored contact with the same call, mode and band out.
 * Returns 0 when exchSent or exchReceived is empty, otherwise 1. */
int STATS_CALL RemoveData0(
    StatsText stationCall, StatsText call, StatsDateTime* time,
    StatsDateTime* unused4, StatsDateTime* unused5, StatsDateTime* unused6,
    unsigned unused7, unsigned frequencyHz, StatsText mode,
    StatsText rstSent, StatsText rstReceived, StatsText exchSent,
    StatsText exchReceived, StatsText unused14, StatsText unused15,
    StatsText unused16, StatsText unused17, StatsText unused18,
    StatsText unused19, StatsText unused20, StatsText unused21,
    StatsText unused22, StatsText auxText, int unused24, int ituZone,
    int unused26, double unused27, double unused28, StatsText unused29,
    StatsText region, StatsText unused31, StatsText band, StatsText unused33);

/* Scores the log and returns the results table (code page 1251, CR LF).
 * *scoreOut receives the score, or -1 when the run exports a Cabrillo log. */
const char* STATS_CALL GetResult0(int* scoreOut);

/* The live call check. Returns 0 for a repeat on the band and mode, 1 for a
 * new contact, 2 for a new multiplier. Writes at most 18 bytes to
 * expectedExchange (may be null) and at most 31 bytes to multiplierAlert. */
int STATS_CALL CheckCall0(
    StatsText call, unsigned unused2, unsigned unused3, StatsText mode,
    StatsText unused5, StatsText unused6, StatsText unused7, StatsText unused8,
    StatsText unused9, StatsText unused10, StatsText unused11,
    StatsText unused12, StatsText unused13, StatsText unused14,
    int unused15, int ituZone, int unused17, double unused18, double unused19,
    StatsText unused20, StatsText unused21, StatsText unused22,
    StatsText unused23, StatsText unused24, StatsText band, StatsText unused26,
    char* expectedExchange, char* multiplierAlert);

/* 1 when the received exchange is 3 or 4 digits, not "599", and veto is 0. */
int STATS_CALL IsValidExchg0(StatsText exchange, StatsText unused2,
                             StatsText unused3, StatsText unused4,
                             int unused5, int unused6, int veto);

/* The exchange count: 1. The same routine as GetNumberOfSets. */
int STATS_CALL GetExchgCount0(StatsText unused1, StatsText unused2,
                              StatsText unused3);

/* The number of contest sets: 1. */
int STATS_CALL GetNumberOfSets(void);

/* "ZMT CUP" for set 0, the empty text for any other number. */
const char* STATS_CALL GetSetName(int set);

#if !defined(_WIN32)
/*
 * For hosts without a window system: libStats.so exports these two as well;
 * Stats.dll does not (a Windows host answers the real dialog and message
 * boxes). Bind them by name like the others, and treat a library without
 * them as one that has neither.
 */

/*
 * Answers the next setup dialog (the one a reset with cabrilloOnResult set
 * opens) as an operator who fills in boxes and presses OK would: each of
 * the `count` boxes named in `names` takes the text at the same place in
 * `texts`; the boxes not named keep the texts they opened with. Box names
 * are the dialog's labels: CONTEST, CALLSIGN, CLAIMED, CATEGORY-OPERATOR,
 * LOCATION, CATEGORY-BAND, CATEGORY-MODE, CATEGORY-POWER, CATEGORY-ASSISTED,
 * CATEGORY-TRANSMITTER, NAME, ADDRESS, OPERATORS, CLUB, SOAPBOX, E-MAIL.
 * ADDRESS and SOAPBOX are multi-line: their lines end in CR LF. What OK
 * keeps follows the dialog's rules (the CLAIMED text is dropped).
 *
 * The answers serve one dialog. Without them a dialog is cancelled, as it
 * always was; a count of 0 takes back answers not yet used. Returns 1 when
 * the answers are kept, 0 (nothing kept) for an unknown name or a null list.
 */
int STATS_CALL AnswerSetupDialog0(int count, const char* const* names,
                                  const char* const* texts);

/*
 * Message box types handed to a message handler: the MB_ICON* values of
 * Windows, 0 for a box without an icon.
 */
enum {
  STATS_MESSAGE_ICON_NONE = 0x00,
  STATS_MESSAGE_ICON_ERROR = 0x10,
  STATS_MESSAGE_ICON_INFORMATION = 0x40
};

/*
 * Hands every message box of the module to `handler` with its text, its
 * caption (the empty text where Windows would show its default caption)
 * and its type (STATS_MESSAGE_ICON_*), instead of writing the text and a
 * line feed to standard error. The texts are valid during the call only.
 * A null handler brings standard error back.
 */
void STATS_CALL SetMessageHandler0(void(STATS_CALL* handler)(
                                       void* context, const char* text,
                                       const char* caption, unsigned type),
                                   void* context);
#endif

#ifdef __cplusplus
}
#endif

#endif /* STATS_PLUGIN_H */
