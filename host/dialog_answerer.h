#ifndef HOST_DIALOG_ANSWERER_H_
#define HOST_DIALOG_ANSWERER_H_

namespace zmtcup {

// While one lives, the plug-in's windows on this thread are answered the
// way the native plug-in behaves, so both builds print the same: each
// message box's text goes to standard error with a line feed and the box
// is closed with OK; the setup dialog ("ZMT CUP") is cancelled, since the
// native build has none and goes the Cancel way. Natively the plug-in
// writes its messages itself and there is nothing to answer.
class DialogAnswerer {
 public:
  DialogAnswerer();
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;
};

}  // namespace zmtcup

#endif  // HOST_DIALOG_ANSWERER_H_
