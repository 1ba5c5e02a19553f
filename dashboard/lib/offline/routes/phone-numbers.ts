// Phone numbers offline: three sample numbers to choose from and a "provisioned" one remembered in memory for the
// page's life. Nothing is bought: a reload forgets it.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { asObject, trimmedText } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const DEFAULT_AREA_CODE = '303';

/** The first three digits given, or the default when there are fewer. */
export function areaCode(value: unknown): string {
  const digits = (typeof value === 'string' || typeof value === 'number' ? String(value) : '').replace(/\D/g, '');
  return digits.length >= 3 ? digits.slice(0, 3) : DEFAULT_AREA_CODE;
}

export function availableNumbers(_context: BackendContext, request: LocalRequest) {
  const code = areaCode(request.query.area_code);
  return {
    area_code: code,
    country: trimmedText(request.query.country) ?? 'US',
    numbers: ['00', '01', '02'].map((last) => ({
      phone_number: `+1${code}55501${last}`,
      locality: 'Demo',
      region: 'CO',
      capabilities: { sms: true, voice: true, mms: false },
    })),
  };
}

export function phoneNumberRoutes(): BackendArea {
  const provisioned = new Map<string, string>();

  function provision(context: BackendContext, request: LocalRequest) {
    const body = asObject(request.body);
    const clientId = context.documents.loadDocument().client_id;
    const phoneNumber = trimmedText(body.phone_number) ?? `+1${areaCode(body.area_code)}5550100`;
    provisioned.set(clientId, phoneNumber);
    return {
      id: 'local-phone',
      client_id: clientId,
      phone_number: phoneNumber,
      twilio_sid: null,
      messaging_service_sid: null,
      status: 'active',
      a2p_status: 'unregistered',
      capabilities: { sms: true, voice: true },
      provisioned_at: context.times.nowIso(),
    };
  }

  /** Forwarding is offered only once there is a number to forward to. */
  function ownNumber(context: BackendContext) {
    const number = provisioned.get(context.documents.loadDocument().client_id) ?? null;
    return {
      business_number: null,
      verified: false,
      pending: false,
      ruvo_number: number,
      ...(number === null ? {} : { forwarding: { ruvo_number: number, modes: ['always'], carriers: [] } }),
    };
  }

  return {
    people: [
      route('GET', `${D}/channels/phone/available`, availableNumbers),
      route('POST', `${D}/channels/phone`, provision),
      route('GET', `${D}/byo-number`, ownNumber),
    ],
  };
}
