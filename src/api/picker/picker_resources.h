// The numbers of the target picker's resources, shared by picker.rc and the dialog's code. The dialog and its strings
// exist in English and in Japanese, with the same numbers and the same layout.
#pragma once

#define IDS_PICKER_DEFAULT_COLUMN 101
#define IDS_PICKER_TARGET_COLUMN 102

#define IDD_TARGET_PICKER 201
#define IDC_PICKER_TARGETS 202
#define IDC_PICKER_PROMPT 203
#define IDC_PICKER_SET_DEFAULT 204
