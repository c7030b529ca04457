// Resource, control and timer ids of Trelk; shared by the resource script,
// the window code and the tests that drive the window.
#ifndef TRELK_RESOURCE_H
#define TRELK_RESOURCE_H

#define IDI_TRELK 1

// The two buttons of Form1, in tab order.
#define IDC_COMMAND1 101
#define IDC_COMMAND3 103

#define IDT_TIMER1 1

#endif  // TRELK_RESOURCE_H
