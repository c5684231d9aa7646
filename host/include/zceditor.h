// The host's editor reactors: objects told of what the editor does with
// drawings. Of the editor's notifications this host sends those of reading a
// drawing file: beginDxfIn before the first object of the file is read and
// dxfInComplete after the last one, so that whatever the objects' readers
// share (a settings file, say) can be taken once per drawing.
#pragma once

#include <vector>

class ZcDbDatabase;

class ZcEditorReactor {
 public:
  virtual ~ZcEditorReactor() = default;
  virtual void beginDxfIn(ZcDbDatabase* database) {}
  virtual void abortDxfIn(ZcDbDatabase* database) {}
  virtual void dxfInComplete(ZcDbDatabase* database) {}
};

class ZcEditor {
 public:
  // A reactor is told once however often it is added; it is not owned and
  // must be removed before it goes.
  void addReactor(ZcEditorReactor* reactor);
  void removeReactor(ZcEditorReactor* reactor);

  // The host's side: every reactor added is told, in the order added.
  void sendBeginDxfIn(ZcDbDatabase* database);
  void sendAbortDxfIn(ZcDbDatabase* database);
  void sendDxfInComplete(ZcDbDatabase* database);

 private:
  template <typename Notice>
  void send(Notice notice);
  std::vector<ZcEditorReactor*> reactors_;
};

// The host's editor.
ZcEditor* zcedEditor();

namespace zchost {

// A reading of a drawing file into the database, told to the editor's
// reactors: beginDxfIn when it starts, dxfInComplete when it ends.
class DxfInNotice {
 public:
  explicit DxfInNotice(ZcDbDatabase* database) : database_(database) { zcedEditor()->sendBeginDxfIn(database_); }
  ~DxfInNotice() { zcedEditor()->sendDxfInComplete(database_); }
  DxfInNotice(const DxfInNotice&) = delete;
  DxfInNotice& operator=(const DxfInNotice&) = delete;

 private:
  ZcDbDatabase* database_;
};

}  // namespace zchost
