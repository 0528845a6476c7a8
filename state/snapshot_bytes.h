// Values laid end to end, little-endian, for the snapshots of the game state:
// the synctest's roll-back to the start of a frame, and the state a recorded
// game starts from.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

class SnapshotWriter {
 public:
  template <typename T>
  void Word(T value) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    const size_t at = bytes.size();
    bytes.resize(at + sizeof(T));
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(bytes.data() + at, &value, sizeof(T));
    } else {
      const auto bits = static_cast<uint64_t>(value);
      for (size_t i = 0; i < sizeof(T); ++i) bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
  }
  // A record of plain numbers as it lies in memory, for records without a
  // field list: whatever field they gain is taken with them.
  void Raw(const void* data, size_t size) {
    const size_t at = bytes.size();
    bytes.resize(at + size);
    if (size > 0) std::memcpy(bytes.data() + at, data, size);
  }

  std::vector<uint8_t> bytes;
};

class SnapshotReader {
 public:
  SnapshotReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  explicit SnapshotReader(const std::vector<uint8_t>& bytes) : SnapshotReader(bytes.data(), bytes.size()) {}

  // False (and the value untouched) once the bytes have run out.
  template <typename T>
  bool Word(T& value) {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    if (!Take(sizeof(T))) return false;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, data_ + offset_ - sizeof(T), sizeof(T));
    } else {
      uint64_t bits = 0;
      for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t{data_[offset_ - sizeof(T) + i]} << (8 * i);
      value = static_cast<T>(bits);
    }
    return true;
  }
  bool Raw(void* data, size_t size) {
    if (!Take(size)) return false;
    if (size > 0) std::memcpy(data, data_ + offset_ - size, size);
    return true;
  }
  const uint8_t* Peek(size_t size) {
    if (!Take(size)) return nullptr;
    return data_ + offset_ - size;
  }

  // A value read was out of range: the bytes are no snapshot.
  void Fail() { failed_ = true; }
  size_t Offset() const { return offset_; }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return offset_ == size_; }

 private:
  bool Take(size_t size) {
    if (failed_ || size > size_ - offset_) {
      failed_ = true;
      return false;
    }
    offset_ += size;
    return true;
  }
  const uint8_t* data_;
  size_t size_;
  size_t offset_ = 0;
  bool failed_ = false;
};
