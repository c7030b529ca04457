// Points the ProgID "Dorv2.Application" at the stand-in's class in the
// machine part of the registry, the only place Wine's CLSIDFromProgID looks.
#ifndef TRELK_TESTS_PROG_ID_REGISTRATION_H
#define TRELK_TESTS_PROG_ID_REGISTRATION_H

namespace stand_in_host {

// False when the registry refused the keys.
bool RegisterDorv2ProgId();

}  // namespace stand_in_host

#endif  // TRELK_TESTS_PROG_ID_REGISTRATION_H
