#include "dialog_answerer.h"

namespace zmtcup {

DialogAnswerer::DialogAnswerer() {}
DialogAnswerer::~DialogAnswerer() {}

}  // namespace zmtcup
