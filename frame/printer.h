// Console output: everything the plug-in prints goes to the host's command
// line. Texts are always printed through "%s", so a "%" in them is printed
// as it stands and never read as a format.
#pragma once

#include "zcadstd.h"
#include "zccollections.h"
#include "zcge.h"
#include "zcstring.h"

class Printer {
 public:
  virtual ~Printer();
  // For each line: a line end, then the line; one more line end after the
  // last (an empty array prints one line end).
  virtual void printLines(const CStringArray& lines);
  virtual void print(CString text) = 0;
  virtual void newLine();
};

// The printer of the host's command line.
class ZWPrinter : public Printer {
 public:
  ~ZWPrinter() override;
  // The text unchanged, no line end added.
  void print(CString text) override;
  // The point as formatPoint gives it, no line end.
  virtual void printPoint(const ZcGePoint3d& point);
};

void printNewLine();
// The text unchanged, no line end.
void printMessage(CString text);
// "true" or "false", no line end.
void printBool(bool value);
// A line end, " es: " and the host's text for the status, a line end.
void printErrorStatus(Zcad::ErrorStatus status);
// "x, y, z", each with four decimals ("%0.4f, %0.4f, %0.4f").
CString formatPoint(const ZcGePoint3d& point);
CString formatVector(double x, double y, double z);
CString formatVector(const ZcGeVector3d& vector);
