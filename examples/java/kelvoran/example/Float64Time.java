package kelvoran.example;

import java.nio.ByteBuffer;

/**
 * Logical times and intervals cross the library as the RTI's own encoding.
 * HLAfloat64Time, the stand-in's time and the standard's, encodes a time and
 * an interval alike: the IEEE 754 double in eight big-endian bytes.
 */
final class Float64Time {
    private Float64Time() {
    }

    static byte[] time(double value) {
        return ByteBuffer.allocate(8).putDouble(value).array();
    }

    static byte[] interval(double value) {
        return time(value);
    }

    static double value(byte[] encoded) {
        return ByteBuffer.wrap(encoded).getDouble();
    }
}
