import { describe, expect, it } from 'vitest';
import { billingSubtitle, connectedSummary, connectRows, hubRows, planEyebrow, staffSubtitle } from './hub';
import type { DashboardSettings } from './types';

const titles = (rows: { title: string }[]) => rows.map((row) => row.title);

describe('hub rows', () => {
  it('sorts the rows into their groups in table order', () => {
    const groups = hubRows({}, 'owner', 'https://ruvo.ai/account');
    expect(titles(groups.first)).toEqual(['Business profile', 'Messaging channels', 'Calls & answering']);
    expect(titles(groups.advanced)).toEqual([
      'Sign-in security',
      'Integrations',
      'Utility billing & outages',
      'Customer payments',
    ]);
    expect(titles(groups.workspace)).toEqual([
      'Help centre',
      'Your profile',
      'Learning',
      'Sales psychology',
      'Notifications',
      'Competitor & seasonal',
      'Staff list',
      'Tickets',
      'Texting',
      'Chat widget',
      'Billing',
      'Locations',
      'Other businesses',
      'Inbound screening',
      'Account & password',
      'Refer a business',
      'Privacy & data export',
    ]);
    expect(groups.workspace.find((row) => row.id === 'account')).toMatchObject({
      href: 'https://ruvo.ai/account',
      external: true,
    });
  });

  it.each([
    ['owner', true, true],
    ['manager', true, false],
    ['billing_admin', false, true],
  ])('%s: staff list %s, billing %s', (role, staff, billing) => {
    const all = titles(Object.values(hubRows({}, role, '')).flat());
    expect(all.includes('Staff list')).toBe(staff);
    expect(all.includes('Billing')).toBe(billing);
  });
});

describe('hub texts', () => {
  it.each([
    [1, '1 person'],
    [3, '3 people'],
    [undefined, '0 people'],
  ])('staff count %j reads %j', (count, text) => expect(staffSubtitle(count)).toBe(text));

  it.each([
    [{ google_calendar: true, outlook: true }, 'Google Calendar · Outlook'],
    [{ website_chat: true, quickbooks: true, google_business: true, facebook: false }, 'GBP · QuickBooks · Web chat'],
    [{ google_calendar: false }, 'None connected'],
    [undefined, 'None connected'],
  ])('integrations %j read %j', (integrations, text) => expect(connectedSummary(integrations)).toBe(text));

  it('reads the plan and the price', () => {
    expect(planEyebrow({ client: { plan_tier: 'starter' } })).toBe('STARTER plan');
    expect(billingSubtitle({ plan_label: 'Starter', monthly_cents: 4900 })).toBe('Starter · $49/mo');
    expect(billingSubtitle(null)).toBe('—');
  });
});

describe('accounts to connect', () => {
  it('is empty once every catalogue integration is connected', () => {
    const integrations = {
      google_calendar: true,
      outlook: true,
      google_business: true,
      facebook: true,
      quickbooks: true,
    };
    expect(connectRows({ integrations })).toEqual([]);
  });

  it('makes the rest connectable when only Facebook needs setup', () => {
    const record: DashboardSettings = {
      integrations: { google_calendar: true },
      oauth_setup_needed: ['facebook'],
      oauth_available: [],
    };
    expect(
      connectRows(record).map(({ title, dot, subtitle, pill, pillDisabled }) => ({
        title,
        dot,
        subtitle,
        pill,
        pillDisabled,
      })),
    ).toEqual([
      {
        title: 'Connect Microsoft Outlook',
        dot: 'warn',
        subtitle: 'Ruvo only books and reads calendar events — not your email.',
        pill: 'Connect Microsoft Outlook',
        pillDisabled: false,
      },
      {
        title: 'Connect Google Business Profile',
        dot: 'warn',
        subtitle: 'Requested only when you tap Connect — not bundled with Calendar.',
        pill: 'Connect Google Business Profile',
        pillDisabled: false,
      },
      {
        title: 'Connect Facebook & Instagram',
        dot: 'info',
        subtitle: 'Coming soon',
        pill: 'Coming soon',
        pillDisabled: true,
      },
      {
        title: 'Connect QuickBooks Online',
        dot: 'warn',
        subtitle: 'Connect Intuit, then save your company id in Settings.',
        pill: 'Connect QuickBooks Online',
        pillDisabled: false,
      },
    ]);
  });
});
