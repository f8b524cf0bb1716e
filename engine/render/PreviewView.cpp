/*
 * Registers each PreviewView in a shared list on construction and removes it on destruction, so
 * All() gives the live ones in creation order.
 */
#include "engine/render/PreviewView.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<PreviewView*>& Live() {
  static std::vector<PreviewView*> all;
  return all;
}

}  // namespace

PreviewView::PreviewView() { Live().push_back(this); }

PreviewView::~PreviewView() { std::erase(Live(), this); }

const std::vector<PreviewView*>& PreviewView::All() { return Live(); }

}  // namespace engine
