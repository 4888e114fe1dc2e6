package kelvoran.example;

import java.nio.charset.StandardCharsets;

/**
 * Times cross the HLA 1.3 library as the RTI's own encoding. The stand-in
 * RTI encodes a time as its decimal text followed by one zero byte ("1.5");
 * a real RTI has an encoding of its own.
 */
final class Hla13Time {
    private Hla13Time() {
    }

    static byte[] time(double value) {
        byte[] text = Double.toString(value).getBytes(StandardCharsets.US_ASCII);
        byte[] encoded = new byte[text.length + 1];
        System.arraycopy(text, 0, encoded, 0, text.length);
        return encoded;
    }

    static double value(byte[] encoded) {
        int length = 0;
        while (length < encoded.length && encoded[length] != 0) {
            length++;
        }
        return Double.parseDouble(new String(encoded, 0, length, StandardCharsets.US_ASCII));
    }
}
