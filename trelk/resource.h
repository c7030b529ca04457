// Resource, control and timer ids of Trelk; shared by the resource script,
// the window code and the tests that drive the window.
#ifndef TRELK_RESOURCE_H
#define TRELK_RESOURCE_H

#define IDI_TRELK 1

// The two buttons of the mode window, in tab order.
#define IDC_CW_BUTTON 101
#define IDC_SSB_BUTTON 103

#define IDT_HOST_WATCH 1

#endif  // TRELK_RESOURCE_H
