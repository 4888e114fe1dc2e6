package kelvoran.example;

import java.nio.ByteBuffer;

/**
 * Logical times and intervals cross the library as the RTI's own encoding.
 * The stand-in RTI encodes HLAfloat64Time as a tag byte (0x10 for a time,
 * 0x11 for an interval) followed by the big-endian IEEE double; a real RTI
 * has an encoding of its own.
 */
final class StandInTime {
    private StandInTime() {
    }

    static byte[] time(double value) {
        return ByteBuffer.allocate(9).put((byte) 0x10).putDouble(value).array();
    }

    static byte[] interval(double value) {
        return ByteBuffer.allocate(9).put((byte) 0x11).putDouble(value).array();
    }

    static double value(byte[] encoded) {
        return ByteBuffer.wrap(encoded, 1, 8).getDouble();
    }
}
