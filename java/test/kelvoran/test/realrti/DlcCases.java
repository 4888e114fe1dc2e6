package kelvoran.test.realrti;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.BooleanSupplier;

import kelvoran.test.Recorder;
import kelvoran.test.dlc.RecordingCallbacks;
import kelvoran.test.dlc.SharedAdapter;
import krelvo.orvane.impl.hlaDlcCpp.Kelvoran;

/** The cases of the DLC library on a real RTI. */
final class DlcCases {
    private static final int NO_ACTION = 5;  // ResignAction NO_ACTION

    private DlcCases() {
    }

    static Map<String, Runner.Case> table() {
        Map<String, Runner.Case> cases = new LinkedHashMap<>();
        cases.put("TwoTickers", DlcCases::twoTickers);
        cases.put("TickWhileCycling", DlcCases::tickWhileCycling);
        cases.put("TickWhileServices", DlcCases::tickWhileServices);
        cases.put("CallbacksCycleTicking", DlcCases::callbacksCycleTicking);
        cases.put("TickInsideCallback", DlcCases::tickInsideCallback);
        cases.put("TextBeyondAscii", DlcCases::textBeyondAscii);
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
        adapter.createFederationExecution(federation, rti.module("Cars-1516.xml"));
        teardown.add(() -> adapter.destroyFederationExecution(federation));
        return federation;
    }

    private static void join(Kelvoran adapter, String federation, Object callbacks, Rti.Teardown teardown) {
        adapter.joinFederationExecution("realrti", federation, callbacks);
        teardown.add(() -> adapter.resignFederationExecution(NO_ACTION));
    }

    /**
     * Two federates of one federation: the receiver subscribes Car's Speed
     * and publishes Message, the sender publishes Speed and subscribes
     * Message.
     */
    private static final class Stream {
        final Kelvoran receiver = connected();
        final Kelvoran sender = connected();
        final Check.Seen received;
        final Check.Seen sent;
        final byte[] car;
        final byte[] message;

        Stream(Rti rti, String name, Rti.Teardown teardown) {
            RecordingCallbacks receiverCallbacks = new RecordingCallbacks();
            RecordingCallbacks senderCallbacks = new RecordingCallbacks();
            received = new Check.Seen(receiverCallbacks);
            sent = new Check.Seen(senderCallbacks);
            String federation = create(rti, name, receiver, teardown);
            join(receiver, federation, receiverCallbacks, teardown);
            join(sender, federation, senderCallbacks, teardown);
            car = receiver.getObjectClassHandle("Car");
            message = receiver.getInteractionClassHandle("Message");
            String[] speed = {"Speed"};
            sender.publishObjectClass0(car, speed);
            receiver.subscribeObjectClassAttributes0(car, speed, false);
            receiver.publishInteractionClass(message);
            sender.subscribeInteractionClass(message, false);
        }

        /** Registers an instance of Car named `name` (null: no name) and ticks both until the receiver discovered it. */
        byte[] registered(String name) throws InterruptedException {
            byte[] instance = sender.registerObjectInstance(car, name);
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

    private static void twoTickers(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TwoTickers", teardown);
            byte[] instance = s.registered(null);
            Check.nothingThrown(SharedAdapter.twoTickers(s.receiver, s.sender, instance, "Speed", Shared.COUNT));
            s.delivered(Shared.COUNT, 0);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
        }
    }

    private static void tickWhileServices(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TickWhileServices", teardown);
            byte[] instance = s.registered(null);
            Check.nothingThrown(SharedAdapter.tickWhileServices(s.receiver, s.sender, instance, "Speed", s.message,
                    "Text", Shared.COUNT));
            s.delivered(Shared.COUNT, Shared.COUNT);
            Check.eachOnceInOrder(s.received, "reflectAttributeValues", Shared.COUNT);
            Check.eachOnceInOrder(s.sent, "receiveInteraction", Shared.COUNT);
        }
    }

    private static void tickWhileCycling(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            SharedAdapter.Announced callbacks = new SharedAdapter.Announced();
            Kelvoran adapter = connected();
            String federation = create(rti, "TickWhileCycling", adapter, teardown);
            Check.nothingThrown(SharedAdapter.tickWhileCycling(adapter, federation, callbacks, NO_ACTION,
                    Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /** A callback resigns, joins again and registers the next point on its ticking thread while a second thread ticks too. */
    private static void callbacksCycleTicking(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Kelvoran adapter = connected();
            String federation = create(rti, "CallbacksCycleTicking", adapter, teardown);
            SharedAdapter.Cycling callbacks = new SharedAdapter.Cycling(adapter, federation, NO_ACTION, Shared.CYCLES);
            join(adapter, federation, callbacks, teardown);
            adapter.registerFederationSynchronizationPoint0("p0", null, new byte[] {1});
            Check.nothingThrown(SharedAdapter.tickWhileCallbacksCycle(adapter, callbacks, Shared.CYCLES));
            Check.pointsInOrder(new Check.Seen(callbacks), Shared.CYCLES);
        }
    }

    /** Callbacks whose announcement of "outer" ticks the adapter until "inner" is announced. */
    static final class TickingInside extends SharedAdapter.Announced {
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

    /** A callback that calls tick, which delivers: OpenRTI's DLC RTI lets evokes nest. */
    private static void tickInsideCallback(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            TickingInside callbacks = new TickingInside();
            Kelvoran adapter = connected();
            callbacks.adapter = adapter;
            join(adapter, create(rti, "TickInsideCallback", adapter, teardown), callbacks, teardown);
            Check.Seen seen = new Check.Seen(callbacks);
            adapter.registerFederationSynchronizationPoint0(Shared.OUTER, null, new byte[0]);
            adapter.registerFederationSynchronizationPoint0(Shared.INNER, null, new byte[0]);
            Pump.until("both announcements", () -> seen.count("announceSynchronizationPoint") == 2,
                    () -> adapter.tick(0.0, 0.0));
            Shared.expectNested(seen, Shared.DELIVERED);
        }
    }

    /**
     * A label and an instance name beyond ASCII, a surrogate pair included,
     * come back as the same Java text: in the announcement, the reservation, getObjectInstanceName and
     * the other federate's discovery.
     */
    private static void textBeyondAscii(Rti rti) throws Exception {
        try (Rti.Teardown teardown = new Rti.Teardown()) {
            Stream s = new Stream(rti, "TextBeyondAscii", teardown);
            String label = Shared.LABEL + Shared.WIDE;
            String name = Shared.NAME + Shared.WIDE;
            s.sender.registerFederationSynchronizationPoint0(label, null, new byte[0]);
            s.sender.reserveObjectInstanceName(name);
            s.pump("the announcements and the reservation", () -> s.received.count("announceSynchronizationPoint") == 1
                    && s.sent.count("announceSynchronizationPoint") == 1
                    && s.sent.count("objectInstanceNameReservationSucceeded") == 1);
            byte[] instance = s.registered(name);
            Shared.expectText(s.received, s.sent, label, name, true);
            Shared.expectName(s.sender.getObjectInstanceName(instance), name, "the sender's getObjectInstanceName");
            Shared.expectName(s.receiver.getObjectInstanceName(instance), name,
                    "the receiver's getObjectInstanceName");
        }
    }
}
