import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import {
  a2pPill,
  canAddDomain,
  channelsOverview,
  currentNumber,
  graceUntilText,
  isVerifiedReply,
  overviewFailureText,
  portInRequests,
  type ChannelPhoneNumber,
} from './channels';

const number = (phone_number: string, status: string, purpose = 'ruvo'): ChannelPhoneNumber => ({
  phone_number,
  status,
  purpose,
  a2p_status: '',
  grace_until: null,
});

describe('the channels overview', () => {
  it('is null when empty and reads records with their fallbacks', () => {
    expect(channelsOverview({})).toBeNull();
    expect(channelsOverview(null)).toBeNull();
    const overview = channelsOverview({
      email_identities: [
        {
          domain: 'acme.test',
          verification_status: 'dkim_pending',
          dns_records: { records: [{ record: 'CNAME', name: 'n', value: 'v' }, { value: 'w' }] },
        },
      ],
      self_service_email: true,
    })!;
    expect(overview.phone_numbers).toEqual([]);
    expect(overview.self_service_phone).toBe(false);
    expect(overview.email_identities[0]!.verification_status).toBe('pending');
    expect(overview.email_identities[0]!.dns_records.map((record) => record.type)).toEqual(['CNAME', 'TXT']);
  });

  it.each([
    [[number('+1', 'active', 'owner_business'), number('+2', 'active')], '+2'],
    [[number('+1', 'active', 'owner_business')], '+1'],
    [[number('+1', 'grace'), number('+2', 'released')], null],
  ])('the current number of %j is %j', (numbers, current) => {
    expect(currentNumber(numbers)?.phone_number ?? null).toBe(current);
  });

  it('turns the underscores of the texting approval into blanks', () => {
    expect(a2pPill('campaign_pending_review')).toBe('Texting approval: campaign pending review');
  });

  it('reads a missing grace date as seven days from the switch', () => {
    expect(graceUntilText(null)).toBe('7 days from the switch');
    expect(graceUntilText('2026-04-02T12:00:00Z', 'en-US', 'UTC')).toBe('Apr 2, 2026');
  });

  it.each([
    ['ab', false],
    [' ab ', false],
    ['abc', true],
  ])('a domain %j can be added: %s', (domain, allowed) => expect(canAddDomain(domain)).toBe(allowed));

  it('counts only "verified" as verified', () => {
    expect(isVerifiedReply({ verification_status: 'verified' })).toBe(true);
    expect(isVerifiedReply({ verification_status: 'verifying', verified: true })).toBe(false);
  });

  it('tells a 404 from any other failed read', () => {
    expect(overviewFailureText(new ApiError('Not found', 404))).toMatch(/^We couldn't load phone and email setup/);
    expect(overviewFailureText(new ApiError('Down', 503))).toBe('Check your internet and try again.');
    expect(overviewFailureText(new TypeError('fetch failed'))).toBe('Check your internet and try again.');
  });

  it('lists port-in requests', () => {
    expect(
      portInRequests({ requests: [{ id: 'p1', phone_number: '+1', status: 'submitted', carrier: 'Verizon' }] }),
    ).toEqual([{ id: 'p1', phone_number: '+1', status: 'submitted', carrier: 'Verizon' }]);
    expect(portInRequests(undefined)).toEqual([]);
  });
});
