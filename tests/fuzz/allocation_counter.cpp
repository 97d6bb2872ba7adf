#include "fuzz/allocation_counter.h"

#include <objbase.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

std::atomic<size_t> allocated{0};

void Count(size_t size) { allocated.fetch_add(size, std::memory_order_relaxed); }

void* Allocate(size_t size) {
  Count(size);
  // malloc(0) may return null, which operator new must not.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

// Sees every request to the COM task allocator and lets it through unchanged.
class TaskAllocatorSpy : public IMallocSpy {
 public:
  TaskAllocatorSpy() {
    if (FAILED(CoRegisterMallocSpy(this))) throw std::runtime_error("the COM task allocator cannot be watched");
  }

  HRESULT STDMETHODCALLTYPE QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IMallocSpy) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = this;
    return S_OK;
  }
  // Static: it lives as long as the program.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T size) override {
    Count(size);
    return size;
  }
  void* STDMETHODCALLTYPE PostAlloc(void* block) override { return block; }
  void* STDMETHODCALLTYPE PreFree(void* block, BOOL) override { return block; }
  void STDMETHODCALLTYPE PostFree(BOOL) override {}
  SIZE_T STDMETHODCALLTYPE PreRealloc(void* block, SIZE_T size, void** moved, BOOL) override {
    Count(size);
    *moved = block;
    return size;
  }
  void* STDMETHODCALLTYPE PostRealloc(void* block, BOOL) override { return block; }
  void* STDMETHODCALLTYPE PreGetSize(void* block, BOOL) override { return block; }
  SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T size, BOOL) override { return size; }
  void* STDMETHODCALLTYPE PreDidAlloc(void* block, BOOL) override { return block; }
  int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int allocated_here) override { return allocated_here; }
  void STDMETHODCALLTYPE PreHeapMinimize() override {}
  void STDMETHODCALLTYPE PostHeapMinimize() override {}
};

// Registered before main, and never revoked: blocks that it has seen may be freed at any time.
TaskAllocatorSpy spy;

}  // namespace

namespace fuzz {

size_t AllocatedBytes() { return allocated.load(std::memory_order_relaxed); }

}  // namespace fuzz

// The array and nothrow forms of the standard library call these.
void* operator new(size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
