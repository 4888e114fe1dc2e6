package kelvoran.test.realrti;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.BooleanSupplier;

import kelvoran.test.Recorder;
import kelvoran.test.hla13.AnsweringCallbacks;
import kelvoran.test.hla13.ConcurrentUse;
import kelvoran.test.hla13.RecordingCallbacks;
import krelvo.orvane.impl.hlaNgCpp.Kelvoran;

/** The cases of the HLA 1.3 library on a real RTI. */
final class Hla13Cases {
    private static final Hla13Shared DRIVER = new Hla13Shared();

    private Hla13Cases() {
    }

    static Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = new LinkedHashMap<>();
        cases.put("TwoTickers", Hla13Cases::twoTickers);
        cases.put("TickWhileCycling", Hla13Cases::tickWhileCycling);
        cases.put("TickWhileServices", Hla13Cases::tickWhileServices);
        cases.put("CallbackCallsServices", Hla13Cases::callbackCallsServices);
        cases.put("TickInsideCallback", Hla13Cases::tickInsideCallback);
        cases.put("TextBeyondAscii", Hla13Cases::textBeyondAscii);
        cases.put("NameBeyondTheLocale", Hla13Cases::nameBeyondTheLocale);
        cases.put("LabelBeyondTheLocale", Hla13Cases::labelBeyondTheLocale);
        cases.put("LabelBeyondTheLocale" + Runner.ALONE, Hla13Cases::labelBeyondTheLocaleAlone);
        return cases;
    }

    private static Kelvoran connected() {
        Kelvoran adapter = new Kelvoran();
        adapter.initInstance();
        adapter.connect();
        return adapter;
    }

    /** Creates the case's federation through `adapter`; `teardown` destroys it. Returns its URL. */
    private static String create(Rti rti, String name, Kelvoran adapter, Rti.Teardown teardown) {
        String federation = rti.federationUrl(name);
        adapter.createFederationExecution(federation, rti.module("Cars.fed"));
        teardown.add(() -> adapter.destroyFederationExecution(federation));
        return federation;
    }

    private static void join(Kelvoran adapter, String name, String federation, Object callbacks,
            Rti.Teardown teardown) {
        adapter.joinFederationExecution(name, federation, callbacks);
        teardown.add(() -> adapter.resignFederationExecution(Hla13Shared.NO_ACTION));
    }

    /**
     * Two federates of one federation: the receiver subscribes Car's Speed
     * and publishes Message, the sender (with the callbacks given) publishes
     * Speed and subscribes Message.
     */
    private static final class Stream {
        final Kelvoran receiver = connected();
        final Kelvoran sender = connected();
        final Check.Seen received;
        final Check.Seen sent;
        final int car;
        final int message;

        Stream(Rti rti, String name, Recorder senderCallbacks, Rti.Teardown teardown) {
            RecordingCallbacks receiverCallbacks = new RecordingCallbacks();
            received = new Check.Seen(receiverCallbacks);
            sent = new Check.Seen(senderCallbacks);
            String federation = create(rti, name, receiver, teardown);
            join(receiver, "receiver", federation, receiverCallbacks, teardown);
            join(sender, "sender", federation, senderCallbacks, teardown);
            car = receiver.getObjectClassHandle("Car");
            message = receiver.getInteractionClassHandle("Message");
            String[] speed = {"Speed"};
            sender.publishObjectClass0(car, speed);
            receiver.subscribeObjectClassAttributes0(car, speed, false);
            receiver.publishInteractionClass(message);
            sender.subscribeInteractionClass(message, false);
        }

        Stream(Rti rti, String name, Rti.Teardown teardown) {
            this(rti, name, new RecordingCallbacks(), teardown);
        }

        /** Registers an instance of Car named `name` (null: no name) and ticks both until the receiver discovered it. */
        int registered(String name) throws InterruptedException {
            int instance = sender.registerObjectInstance(car, name);
            pump("the receiver's discoverObjectInstance", () -> received.count("discoverObjectInstance") == 1);
            return instance;
        }

        void pump(String what, BooleanSupplier arrived) throws InterruptedException {
            Pump.until(what, arrived, () -> receiver.tick(0.0, 0.0), () -> sender.tick(0.0, 0.0));
        }

        /** Ticks both until the receiver reflected `updates` and the sender received `interactions`. */
        void delivered(int updates, int interactions) throws InterruptedException {
            pump(updates + " reflections and " + interactions + " interactions",
                    () -> received.count("reflectAttributeValues") >= updates
                            && sent.count("receiveInteraction") >= interactions);
        }
    }

    /** Two threads tick the receiver while a third sends (kelvoran.test.hla13.ConcurrentUse). */
    private static void twoTickers(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TwoTickers", teardown);
            int instance = s.registered(null);
            Check.nothingThrown(ConcurrentUse.run(s.receiver, s.sender, instance, "Speed", Shared.COUNT));
            s.delivered(Shared.COUNT, 0);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
        }
    }

    private static void tickWhileServices(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TickWhileServices", teardown);
            int instance = s.registered(null);
            Check.nothingThrown(DRIVER.tickWhileServices(s.receiver, s.sender, Hla13Shared.bytes(instance), "Speed",
                    Hla13Shared.bytes(s.message), "Text", Shared.COUNT));
            s.delivered(Shared.COUNT, Shared.COUNT);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
            Check.eachOnceInOrder(s.sent, "receiveInteraction", Shared.COUNT);
        }
    }

    private static void tickWhileCycling(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Hla13Shared.Announced callbacks = new Hla13Shared.Announced();
            Kelvoran adapter = connected();
            String federation = create(rti, "TickWhileCycling", adapter, teardown);
            Check.nothingThrown(DRIVER.tickWhileCycling(adapter, federation, callbacks, Hla13Shared.NO_ACTION,
                    Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /**
     * The receiver asks for Speed; the sender's provideAttributeValueUpdate
     * updates it from inside the callback (kelvoran.test.hla13.AnsweringCallbacks),
     * on an RTI that takes no call of its ambassador while its callback runs.
     */
    private static void callbackCallsServices(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            AnsweringCallbacks answering = new AnsweringCallbacks();
            Stream s = new Stream(rti, "CallbackCallsServices", answering, teardown);
            answering.answerThrough(s.sender);
            int instance = s.registered(null);
            s.receiver.requestObjectAttributeValueUpdate0(instance, new String[] {"Speed"});
            s.delivered(1, 0);
            Check.that(s.sent.of("updated").size() == 1 && s.sent.of("failed").isEmpty(),
                    "the sender's callbacks: " + s.sent.lines());
            Check.that(s.received.of("reflectAttributeValues").get(0).contains("{\"Speed\"}"),
                    "reflected: " + s.received.of("reflectAttributeValues"));
        }
    }

    /** Callbacks whose announcement of "outer" ticks the adapter until "inner" is announced. */
    static final class TickingInside extends Hla13Shared.Announced {
        private volatile Kelvoran adapter;
        private volatile boolean inner;

        @Override
        public void announceSynchronizationPoint(String label, byte[] tag) {
            super.announceSynchronizationPoint(label, tag);
            if (label.equals(Shared.INNER)) {
                inner = true;
            } else if (label.equals(Shared.OUTER)) {
                record("nested", Recorder.render(Shared.outcome(() -> Pump.until(Shared.INNER_WAIT, () -> inner,
                        () -> adapter.tick(0.0, 0.0)))));
            }
        }
    }

    /** A callback that calls tick, which delivers, in HLA 1.3 on any RTI. */
    private static void tickInsideCallback(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            TickingInside callbacks = new TickingInside();
            Kelvoran adapter = connected();
            callbacks.adapter = adapter;
            join(adapter, "ticking", create(rti, "TickInsideCallback", adapter, teardown), callbacks, teardown);
            Check.Seen seen = new Check.Seen(callbacks);
            adapter.registerFederationSynchronizationPoint0(Shared.OUTER, null, new byte[0]);
            adapter.registerFederationSynchronizationPoint0(Shared.INNER, null, new byte[0]);
            Pump.until("both announcements", () -> seen.count("announceSynchronizationPoint") == 2,
                    () -> adapter.tick(0.0, 0.0));
            Shared.expectNested(seen, Shared.DELIVERED);
        }
    }

    /**
     * A label and an instance name beyond ASCII come back as the same Java
     * text: in the announcement, getObjectInstanceName and the other
     * federate's discovery (HLA 1.3 has no name reservation). OpenRTI's HLA
     * 1.3 RTI reads names in the C library's locale: the runner runs under a
     * UTF-8 locale, in which these characters' bytes are text.
     */
    private static void textBeyondAscii(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TextBeyondAscii", teardown);
            s.sender.registerFederationSynchronizationPoint0(Shared.LABEL, null, new byte[0]);
            s.pump("the announcements", () -> s.received.count("announceSynchronizationPoint") == 1
                    && s.sent.count("announceSynchronizationPoint") == 1);
            int instance = s.registered(Shared.NAME);
            Shared.expectText(s.received, s.sent, Shared.LABEL, Shared.NAME, false);
            Shared.expectName(s.sender.getObjectInstanceName(instance), Shared.NAME,
                    "the sender's getObjectInstanceName");
            Shared.expectName(s.receiver.getObjectInstanceName(instance), Shared.NAME,
                    "the receiver's getObjectInstanceName");
        }
    }

    /**
     * A name with a character beyond the Basic Multilingual Plane: its six
     * bytes are no text in a UTF-8 locale, and OpenRTI's HLA 1.3 RTI turns
     * what it cannot read into the empty name, which it refuses as in use
     * (ObjectInstanceNameInUse).
     */
    private static void nameBeyondTheLocale(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "NameBeyondTheLocale", teardown);
            String outcome = Shared.outcome(() -> s.sender.registerObjectInstance(s.car, Shared.NAME + Shared.WIDE));
            Check.that(outcome.startsWith("krelvo.orvane.api.exceptions.ObjectInstanceNameInUse"),
                    "registering " + Recorder.render(Shared.NAME + Shared.WIDE) + ": " + outcome);
        }
    }

    /**
     * A synchronization point label with a character beyond the Basic
     * Multilingual Plane: OpenRTI's HLA 1.3 RTI turns it into the empty label
     * and ends the process ("Received empty label in
     * RegisterFederationSynchronizationPointMessage!", an uncaught
     * OpenRTI::MessageError), in the process as through its server (which
     * lives on), so in a JVM of its own.
     */
    private static void labelBeyondTheLocale(Rti rti) throws Exception {
        Rti.Child child = rti.child("LabelBeyondTheLocale" + Runner.ALONE);
        Check.that(child.status != 0 && child.output.contains("Received empty label"),
                "the JVM that registered the label ended with " + child.status + ":\n" + child.output);
    }

    private static void labelBeyondTheLocaleAlone(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "LabelBeyondTheLocale", teardown);
            s.sender.registerFederationSynchronizationPoint0(Shared.LABEL + Shared.WIDE, null, new byte[0]);
            s.pump("the announcements", () -> s.received.count("announceSynchronizationPoint") == 1);
        }
    }
}
