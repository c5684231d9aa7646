// The editor's reactors and the notifications the host sends them.
#include "zceditor.h"

#include <algorithm>

void ZcEditor::addReactor(ZcEditorReactor* reactor) {
  if (!reactor || std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end()) return;
  reactors_.push_back(reactor);
}

void ZcEditor::removeReactor(ZcEditorReactor* reactor) { std::erase(reactors_, reactor); }

template <typename Notice>
void ZcEditor::send(Notice notice) {
  // A reactor may add or remove reactors while it is told: the ones added
  // when the notice went out are told, unless removed meanwhile.
  const std::vector<ZcEditorReactor*> told = reactors_;
  for (ZcEditorReactor* reactor : told) {
    if (std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end()) notice(*reactor);
  }
}

void ZcEditor::sendBeginDxfIn(ZcDbDatabase* database) {
  send([database](ZcEditorReactor& reactor) { reactor.beginDxfIn(database); });
}

void ZcEditor::sendAbortDxfIn(ZcDbDatabase* database) {
  send([database](ZcEditorReactor& reactor) { reactor.abortDxfIn(database); });
}

void ZcEditor::sendDxfInComplete(ZcDbDatabase* database) {
  send([database](ZcEditorReactor& reactor) { reactor.dxfInComplete(database); });
}

ZcEditor* zcedEditor() {
  static ZcEditor editor;
  return &editor;
}
