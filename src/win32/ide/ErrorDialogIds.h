// Resource names of the error dialog, shared by its template and its code.
#pragma once

#define KV_ERRORDLG_DIALOG "KV_ERRORDLG"
#define KV_ERRORDLG_BEVEL 201
#define KV_ERRORDLG_IMAGE 202
#define KV_ERRORDLG_LINENO 203
#define KV_ERRORDLG_COMMAND 204
#define KV_ERRORDLG_ERRMSG 205
#define KV_ERRORDLG_HELP 206
#define KV_ERRORDLG_LINENO_LABEL 207
#define KV_ERRORDLG_COMMAND_LABEL 208
#define KV_ERRORDLG_ERRMSG_LABEL 209
