// Resource names of the input box, shared by its template and its code.
#pragma once

#define KV_INPUTBOX_DIALOG "KV_INPUTBOX"
#define KV_INPUTBOX_PROMPT 101
#define KV_INPUTBOX_VALUE 102
