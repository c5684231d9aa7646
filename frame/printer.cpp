#include "printer.h"

#include "zced.h"

Printer::~Printer() = default;

void Printer::printLines(const CStringArray& lines) {
  for (const CString& line : lines) {
    newLine();
    print(line);
  }
  newLine();
}

void Printer::newLine() { print(L"\n"); }

ZWPrinter::~ZWPrinter() = default;

void ZWPrinter::print(CString text) { zcutPrintf(L"%s", text.GetString()); }

void ZWPrinter::printPoint(const ZcGePoint3d& point) { print(formatPoint(point)); }

void printNewLine() { ZWPrinter().newLine(); }

void printMessage(CString text) { ZWPrinter().print(text); }

void printBool(bool value) { zcutPrintf(L"%s", value ? L"true" : L"false"); }

void printErrorStatus(Zcad::ErrorStatus status) {
  ZWPrinter printer;
  printer.newLine();
  printer.print(CString(L" es: ") + zcadErrorStatusText(status));
  printer.newLine();
}

CString formatVector(double x, double y, double z) {
  CString text;
  text.Format(L"%0.4f, %0.4f, %0.4f", x, y, z);
  return text;
}

CString formatVector(const ZcGeVector3d& vector) { return formatVector(vector.x, vector.y, vector.z); }

CString formatPoint(const ZcGePoint3d& point) { return formatVector(point.x, point.y, point.z); }
