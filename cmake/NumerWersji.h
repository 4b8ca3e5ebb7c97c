#pragma once
// The project version ("2.10.0.3"), compiled into one generated source file so that a new
// version rebuilds that file alone.
const char *NumerWersji();
