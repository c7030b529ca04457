#ifndef STATS_COMMON_SETTINGS_DIALOG_IDS_H_
#define STATS_COMMON_SETTINGS_DIALOG_IDS_H_

// Read by the resource compiler too: plain defines only.

// The setup dialog's template and, under the same number, its list data.
#define IDD_SETTINGS 101
// The resource type of list data kept beside a dialog template.
#define RT_LIST_DATA 240
// The message of a list-data record: add a string to a list.
#define LIST_DATA_ADD_STRING 0x0403

#define IDC_LOCATION 1000
#define IDC_SOAPBOX 1001
#define IDC_ADDRESS 1002
#define IDC_EMAIL 1004
#define IDC_CLUB 1005
#define IDC_OPERATORS 1006
#define IDC_NAME 1007
#define IDC_CLAIMED 1008
#define IDC_CONTEST 1009
#define IDC_CALLSIGN 1010
#define IDC_CATEGORY_OPERATOR 1013
#define IDC_CATEGORY_BAND 1015
#define IDC_CATEGORY_MODE 1016
#define IDC_CATEGORY_POWER 1017
#define IDC_CATEGORY_ASSISTED 1022
#define IDC_CATEGORY_TRANSMITTER 1023

#endif  // STATS_COMMON_SETTINGS_DIALOG_IDS_H_
