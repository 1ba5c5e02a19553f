// The sample workspace a build without a service starts with, so every screen has something real to show.
// Times are relative to the moment of seeding.

import type { JsonObject } from './json';
import type { Times } from './time';
import { conversationHref } from '../placeholder';
import { routePath } from '../routes';

export interface ReportFigures extends JsonObject {
  recovered_cents: number;
  investment_cents: number;
  calls_caught: number;
  jobs_booked: number;
  follow_ups: number;
  reviews_asked: number;
  customers_reactivated: number;
  messages_handled: number;
  sparkline_cents: number[];
}

export interface Workspace {
  conversations: { list: JsonObject[]; threads: Record<string, JsonObject[]> };
  customers: JsonObject[];
  appointments: JsonObject[];
  attention: JsonObject[];
  reports: ReportFigures;
  notifications: JsonObject[];
  reviews: JsonObject[];
  aceSessions: JsonObject[];
}

export function emptyWorkspace(): Workspace {
  return {
    conversations: { list: [], threads: {} },
    customers: [],
    appointments: [],
    attention: [],
    reports: {
      recovered_cents: 0,
      investment_cents: 0,
      calls_caught: 0,
      jobs_booked: 0,
      follow_ups: 0,
      reviews_asked: 0,
      customers_reactivated: 0,
      messages_handled: 0,
      sparkline_cents: Array.from({ length: 12 }, () => 0),
    },
    notifications: [],
    reviews: [],
    aceSessions: [],
  };
}

interface DemoPerson {
  customerId: string;
  name: string;
  phone: string;
  email: string;
}

const MARIA: DemoPerson = {
  customerId: 'cust-demo0001',
  name: 'Maria Gonzalez',
  phone: '+15555550142',
  email: 'maria.gonzalez@example.com',
};
const JAMES: DemoPerson = {
  customerId: 'cust-demo0002',
  name: 'James Carter',
  phone: '+15555550187',
  email: 'james.carter@example.com',
};
const PRIYA: DemoPerson = {
  customerId: 'cust-demo0003',
  name: 'Priya Shah',
  phone: '+15555550119',
  email: 'priya.shah@example.com',
};

type Line = readonly [author: 'customer' | 'ruvo', text: string, hoursAgo: number];

function thread(times: Times, conversationId: string, lines: readonly Line[]): JsonObject[] {
  return lines.map(([author, text, hoursAgo], index) => ({
    id: `${conversationId}-m${index + 1}`,
    author,
    text,
    at: times.hoursFromNow(-hoursAgo),
  }));
}

function conversationRow(
  times: Times,
  clientId: string,
  person: DemoPerson,
  row: {
    id: string;
    channel: string;
    status: string;
    unread: number;
    summary: string;
    state: string;
    startedHoursAgo: number;
    lastLine: Line;
    estimatedValueCents: number;
    needsAttention: boolean;
    attentionReason: string | null;
    emergency: boolean;
  },
): JsonObject {
  return {
    id: row.id,
    client_id: clientId,
    customer_id: person.customerId,
    customer_name: person.name,
    customer_phone: person.phone,
    channel: row.channel,
    status: row.status,
    mode: 'live',
    unread: row.unread,
    summary: row.summary,
    preview: row.lastLine[1],
    state: row.state,
    started_at: times.hoursFromNow(-row.startedHoursAgo),
    last_message_at: times.hoursFromNow(-row.lastLine[2]),
    estimated_value_cents: row.estimatedValueCents,
    needs_attention: row.needsAttention,
    attention_reason: row.attentionReason,
    emergency: row.emergency,
    assigned_to_user_id: null,
    assigned_to_name: null,
  };
}

export function demoWorkspace(times: Times, clientId: string): Workspace {
  const mariaLines: Line[] = [
    ['customer', 'Hi, my kitchen sink is backing up and the water is not draining at all.', 2],
    ['ruvo', "Sorry to hear that! I can get a technician out to clear it. What's the address?", 1.95],
    ['customer', '418 Alder Street, Lakewood.', 1.9],
    ['ruvo', 'Thanks. We have tomorrow morning open, or a same-day visit after 3 pm. Which works?', 1.85],
    ['customer', 'Can someone come out this afternoon?', 0.25],
  ];
  const jamesLines: Line[] = [
    ['customer', 'Our water heater is leaking from the bottom. How much for a replacement?', 5],
    ['ruvo', 'A standard 50-gallon replacement usually runs $1,650 to $2,100 installed. Is it gas or electric?', 4.95],
    ['customer', 'Gas. Another company quoted $1,500 — can you match that?', 4.5],
    [
      'ruvo',
      "I'll pass that to the owner so they can look at the quote with you. Meanwhile, turn the cold inlet valve off.",
      4.45,
    ],
    ['customer', 'Done. Please have someone call me back today.', 4],
  ];
  const priyaLines: Line[] = [
    ['customer', 'Do you do annual maintenance for tankless heaters?', 27],
    ['ruvo', 'We do! A descale and inspection takes about an hour. Would Thursday afternoon work?', 26.95],
    ['customer', 'Thursday at 2 is perfect.', 26.5],
    ['ruvo', "You're booked for Thursday at 2 pm. We'll text a reminder the day before.", 26.45],
  ];
  const list = [
    conversationRow(times, clientId, MARIA, {
      id: 'conv-demo-1',
      channel: 'sms',
      status: 'open',
      unread: 2,
      summary: 'Kitchen sink backed up; wants a same-day visit.',
      state: 'qualifying',
      startedHoursAgo: 2,
      lastLine: mariaLines[4],
      estimatedValueCents: 28_500,
      needsAttention: false,
      attentionReason: null,
      emergency: false,
    }),
    conversationRow(times, clientId, JAMES, {
      id: 'conv-demo-2',
      channel: 'voice',
      status: 'open',
      unread: 1,
      summary: 'Leaking gas water heater; asked to match a $1,500 quote.',
      state: 'quoting',
      startedHoursAgo: 5,
      lastLine: jamesLines[4],
      estimatedValueCents: 185_000,
      needsAttention: true,
      attentionReason: 'price_dispute',
      emergency: false,
    }),
    conversationRow(times, clientId, PRIYA, {
      id: 'conv-demo-3',
      channel: 'web_chat',
      status: 'closed',
      unread: 0,
      summary: 'Tankless heater maintenance booked for Thursday 2 pm.',
      state: 'booked',
      startedHoursAgo: 27,
      lastLine: priyaLines[3],
      estimatedValueCents: 19_500,
      needsAttention: false,
      attentionReason: null,
      emergency: false,
    }),
  ];
  const threads = {
    'conv-demo-1': thread(times, 'conv-demo-1', mariaLines),
    'conv-demo-2': thread(times, 'conv-demo-2', jamesLines),
    'conv-demo-3': thread(times, 'conv-demo-3', priyaLines),
  };

  const customer = (person: DemoPerson, extra: JsonObject): JsonObject => ({
    id: person.customerId,
    client_id: clientId,
    name: person.name,
    phone: person.phone,
    email: person.email,
    notes: '',
    ...extra,
  });
  const customers = [
    customer(MARIA, {
      tags: ['new_lead'],
      last_interaction: times.hoursFromNow(-0.25),
      lifetime_value_cents: 0,
      visits: 0,
      last_service: null,
      last_service_at: null,
    }),
    customer(JAMES, {
      tags: ['vip'],
      last_interaction: times.hoursFromNow(-4),
      lifetime_value_cents: 342_000,
      visits: 4,
      last_service: 'Water heater flush',
      last_service_at: times.hoursFromNow(-24 * 200),
    }),
    customer(PRIYA, {
      tags: [],
      last_interaction: times.hoursFromNow(-26.45),
      lifetime_value_cents: 58_500,
      visits: 2,
      last_service: 'Tankless heater maintenance',
      last_service_at: times.hoursFromNow(-24 * 365),
    }),
  ];

  const appointment = (
    person: DemoPerson,
    a: { id: string; hoursAhead: number; service: string; address: string; valueCents: number; risk: number },
  ): JsonObject => ({
    id: a.id,
    client_id: clientId,
    customer_id: person.customerId,
    customer_name: person.name,
    customer_phone: person.phone,
    starts_at: times.hoursFromNow(a.hoursAhead),
    ends_at: times.hoursFromNow(a.hoursAhead + 1),
    service: a.service,
    status: 'confirmed',
    notes: '',
    estimated_value_cents: a.valueCents,
    no_show_risk: a.risk,
    no_show_reasons: [],
    address: a.address,
    lat: null,
    lng: null,
    assigned_to_user_id: null,
    assigned_to_name: null,
  });
  const appointments = [
    appointment(MARIA, {
      id: 'appt-demo0001',
      hoursAhead: 18,
      service: 'Drain cleaning',
      address: '418 Alder Street, Lakewood, CO 80226',
      valueCents: 28_500,
      risk: 0.12,
    }),
    appointment(PRIYA, {
      id: 'appt-demo0002',
      hoursAhead: 46,
      service: 'Tankless heater maintenance',
      address: '2290 Kipling Street, Lakewood, CO 80215',
      valueCents: 19_500,
      risk: 0.05,
    }),
  ];

  const attention = [
    {
      id: 'att-mode',
      kind: 'mode_not_live',
      headline: 'Ruvo is watching, not answering yet',
      detail: 'Calls and messages are logged, but Ruvo will not reply to customers until you turn answering on.',
      cta_label: 'Turn on answering',
      cta_href: routePath('settings-mode'),
      priority: 1,
    },
    {
      id: 'att-demo-price',
      kind: 'price_dispute',
      headline: 'James Carter wants a price match',
      detail: 'He was quoted $1,500 elsewhere for a gas water heater and asked for a call back today.',
      cta_label: 'Call James',
      cta_tel: JAMES.phone,
      cta_href: conversationHref('conv-demo-2'),
      priority: 2,
    },
  ];

  const notifications = [
    {
      id: 'ntf-demo-1',
      kind: 'new_booking',
      title: 'New booking: Priya Shah',
      body: 'Tankless heater maintenance, Thursday at 2 pm.',
      created_at: times.hoursFromNow(-26.45),
      source: 'ruvo',
      link: routePath('appointments'),
      is_read: false,
    },
    {
      id: 'ntf-demo-2',
      kind: 'needs_attention',
      title: 'James Carter asked for a price match',
      body: 'Ruvo handed the conversation to you. He asked for a call back today.',
      created_at: times.hoursFromNow(-4.45),
      source: 'ruvo',
      link: conversationHref('conv-demo-2'),
      is_read: false,
    },
    {
      id: 'ntf-demo-3',
      kind: 'five_star_review',
      title: 'New 5-star review',
      body: '"Fast, friendly and fair." — Dana W.',
      created_at: times.hoursFromNow(-72),
      source: 'reviews',
      link: routePath('reviews'),
      is_read: true,
    },
  ];

  const reviews = [
    {
      id: 'rv-demo-1',
      widget_id: `${clientId}-reviews`,
      reviewer_name: 'Dana W.',
      rating: 5,
      text: 'Fast, friendly and fair. They had our water back on within the hour.',
      created_at: times.hoursFromNow(-72),
      source: 'curated',
      visible: true,
      sort_order: 0,
    },
    {
      id: 'rv-demo-2',
      widget_id: `${clientId}-reviews`,
      reviewer_name: 'Luis M.',
      rating: 5,
      text: 'Booked by text at 10 pm and the technician showed up first thing. Great service.',
      created_at: times.hoursFromNow(-24 * 9),
      source: 'curated',
      visible: true,
      sort_order: 1,
    },
  ];

  const aceSessions = [
    {
      session_id: 'ace-demo-1',
      visitor_id: 'v7k2m9q4x1',
      identity: { name: PRIYA.name, email: PRIYA.email, phone: null },
      mode: 'ai',
      state: 'ended',
      page_context: '/services/water-heaters',
      started_at: times.hoursFromNow(-27),
      last_active_at: times.hoursFromNow(-26.45),
      estimated_value_cents: 19_500,
    },
  ];

  return {
    conversations: { list, threads },
    customers,
    appointments,
    attention,
    reports: {
      recovered_cents: 152_000,
      investment_cents: 29_900,
      calls_caught: 14,
      jobs_booked: 9,
      follow_ups: 6,
      reviews_asked: 4,
      customers_reactivated: 2,
      messages_handled: 38,
      sparkline_cents: [0, 8_400, 12_500, 18_900, 22_300, 31_000, 45_700, 62_100, 78_400, 96_200, 121_500, 152_000],
    },
    notifications,
    reviews,
    aceSessions,
  };
}
